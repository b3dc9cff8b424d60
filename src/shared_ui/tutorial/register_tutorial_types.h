#pragma once

namespace kestrix::shared_ui {

// Registers TutorialCubit and TutorialDescription under Kestrix.SharedUi.
void registerTutorialTypes();

}  // namespace kestrix::shared_ui
