#pragma once
// One running copy of the program at a time: a lock file under the data root.

namespace single_instance {

// True when this process holds the lock (taken now or before); false when
// another running copy holds it. A lock left by a copy that died is taken over.
bool acquire();
void release();

}  // namespace single_instance
