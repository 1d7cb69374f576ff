/*
 * Hands the UI component classes to RegisterComponent, each with a string literal as its name. The
 * literal is separate from the C++ class name, so a class can be renamed without touching it,
 * while a changed literal no longer matches scenes that use the old one.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

void RegisterUiComponents() {
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<CanvasScaler>("CanvasScaler");
  RegisterComponent<RectTransform>("RectTransform");
  RegisterComponent<CanvasGroup>("CanvasGroup");
  // Declared by one of the headers above, though none carries its name.
  RegisterComponent<RectMask2D>("RectMask2D");
  RegisterComponent<Image>("Image");
  RegisterComponent<Text>("Text");
  RegisterComponent<Outline>("Outline");
  RegisterComponent<Button>("Button");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<Scrollbar>("Scrollbar");
  RegisterComponent<ScrollRect>("ScrollRect");
  RegisterComponent<PointerListener>("PointerListener");
}

}  // namespace platform
