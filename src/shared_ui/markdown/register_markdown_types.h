#pragma once

namespace kestrix::shared_ui {

// Registers MarkdownDocument and UrlOpener under Kestrix.SharedUi.
void registerMarkdownTypes();

}  // namespace kestrix::shared_ui
