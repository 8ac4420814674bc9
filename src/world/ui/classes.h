#pragma once

namespace pipkin::Thornmere {

// Lets content use the panels, widgets and effects of the open world's interface.
void RegisterInterfaceClasses();

}  // namespace pipkin::Thornmere
