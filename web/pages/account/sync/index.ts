// What travels between the person's devices, and "Sync Now".
export { SyncSection } from "./SyncSection";
