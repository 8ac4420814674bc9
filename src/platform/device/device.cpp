/*
 * Answers for the device by reading the current Host, and passes requests and pretended states on
 * by writing its fields. Every call goes through Host::Current(), so a Host must be alive.
 */
#include "platform/device/device.h"

#include "platform/device/host.h"

namespace pipkin::Device {

const Description& Describe() { return Host::Current().description; }
const std::string& DataFolder() { return Host::Current().data_folder; }
bool Headless() { return Host::Current().headless; }

void Quit() { Host::Current().quit_wanted = true; }
bool QuitWanted() { return Host::Current().quit_wanted; }
bool Minimised() { return Host::Current().minimised; }

void Pretend(const Description& description) { Host::Current().description = description; }
void PretendMinimised(bool minimised) { Host::Current().minimised = minimised; }

}  // namespace pipkin::Device
