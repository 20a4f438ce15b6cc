// The links that open the app and move it: "quvo:" sign-in links and providers' returns at start-up
// and later, and the shell's "quvo://navigate" from the tray and the menus.
export { followAppLinks } from "./appLinks";
export { NavigateListener } from "./NavigateListener";
