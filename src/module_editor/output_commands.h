#pragma once
// The question every live test of the module editor (and the service
// window's opening) asks when no programmer is connected.

namespace output_test {

// With no programmer connected: asks whether to connect (MSG(38), MSG(311),
// Yes / No, the question icon, the title "           Z e n t r a ") and
// shows the connection window on Yes. Whether a programmer is connected
// afterwards.
bool programmerConnected();

}  // namespace output_test
