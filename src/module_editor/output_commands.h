#pragma once
// The question every live test of the module editor asks when no
// programmer is connected.

namespace output_test {

// With no programmer connected: asks whether to connect (MSG(38), MSG(311),
// Yes / No) and shows the connection window on Yes. Whether a programmer is
// connected afterwards.
bool programmerConnected();

}  // namespace output_test
