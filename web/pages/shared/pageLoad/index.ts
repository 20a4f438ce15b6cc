// The whole page loaded anew: leaving by a full page load, and reloading at once, by button or by timer.
export { loadPage } from "./loadPage";
export { ReloadButton } from "./ReloadButton";
export { reloadPage } from "./reloadPage";
export { ReloadTimer } from "./ReloadTimer";
