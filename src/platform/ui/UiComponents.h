#pragma once
// Registers the UI component classes by the names scenes use.
namespace platform {

void RegisterUiComponents();

}  // namespace platform
