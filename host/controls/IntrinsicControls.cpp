// The host's intrinsic controls by type name.
#include "host/controls/IntrinsicControls.h"

#include <memory>

#include "host/container/ControlFactory.h"
#include "host/controls/CommandButton.h"
#include "host/controls/Image.h"
#include "host/controls/Label.h"
#include "host/controls/Line.h"
#include "host/controls/Shape.h"

namespace host::controls {

namespace {

template <class Control>
void RegisterUnlessHeld(ControlFactory& factory, const char* typeName) {
  if (!factory.IsRegistered(typeName)) factory.Register(typeName, [] { return std::make_shared<Control>(); });
}

}  // namespace

void RegisterIntrinsicControls(ControlFactory& factory) {
  RegisterUnlessHeld<Label>(factory, "Label");
  RegisterUnlessHeld<Image>(factory, "Image");
  RegisterUnlessHeld<CommandButton>(factory, "CommandButton");
  RegisterUnlessHeld<Line>(factory, "Line");
  RegisterUnlessHeld<Shape>(factory, "Shape");
}

}  // namespace host::controls
