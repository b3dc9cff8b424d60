#pragma once

namespace kestrix::shared_ui {

// Registers the fields' C++ types under Kestrix.SharedUi: the singleton `FieldRules` and
// the types `FocusReleaser` and `FormattingValidator`.
void registerFieldTypes();

}  // namespace kestrix::shared_ui
