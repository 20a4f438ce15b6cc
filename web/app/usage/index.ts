// What the layout records of how the app is used: the landing of each tab, and where its events go.
export { LandingTracker } from "./LandingTracker";
export { track } from "./usageEvents";
