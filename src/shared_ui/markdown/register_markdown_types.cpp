/*
 * Makes MarkdownDocument creatable from QML, and exposes UrlOpener only as a type that properties
 * can hold.
 */
#include "shared_ui/markdown/register_markdown_types.h"

#include <QQmlEngine>

#include "shared_ui/markdown/markdown_document.h"
#include "shared_ui/markdown/url_opener.h"

namespace kestrix::shared_ui {

void registerMarkdownTypes() {
  qmlRegisterType<MarkdownDocument>("Kestrix.SharedUi", 1, 0, "MarkdownDocument");
  // QML that tries to create a UrlOpener gets this text as its error.
  qmlRegisterUncreatableType<UrlOpener>("Kestrix.SharedUi", 1, 0, "UrlOpener",
                                        QStringLiteral("Made in C++ over the App's URL launcher"));
}

}  // namespace kestrix::shared_ui
