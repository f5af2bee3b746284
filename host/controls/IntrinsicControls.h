// The host's intrinsic controls by type name: "Label", "Image",
// "CommandButton", "Line" and "Shape". The forms register them with the
// factory; the controls stay unknown to the container beneath them.
#pragma once

namespace host {
class ControlFactory;
}

namespace host::controls {

// Registers each intrinsic control with the factory. A type the factory
// holds already (a program's own maker under one of these names) stays.
void RegisterIntrinsicControls(ControlFactory& factory);

}  // namespace host::controls
