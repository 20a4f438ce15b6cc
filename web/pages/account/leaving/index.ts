// Leaving: the registered devices with this one's "Wipe & sign out", and deleting the account, each
// leaving nothing of the person behind on this device.
export { DangerSection } from "./DangerSection";
export { DevicesSection } from "./DevicesSection";
