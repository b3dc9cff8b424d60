#pragma once

#include <QObject>

#include "shared_ui/buttons/button_state.h"
#include "shared_ui/buttons/filled_button_look.h"
#include "shared_ui/buttons/stateful_button_look.h"

namespace kestrix::shared_ui {

// The QML singleton `ButtonRules`: the decisions of the kit's buttons for their QML.
class ButtonRules : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE kestrix::shared_ui::StatefulButtonLook look(int buttonState) const;
  Q_INVOKABLE kestrix::shared_ui::FilledButtonLook filledLook(const kestrix::shared_ui::SharedTheme& shared,
                                                             const kestrix::shared_ui::ThemeData& theme) const;
  Q_INVOKABLE QString stateName(int buttonState) const;
};

}  // namespace kestrix::shared_ui
