// The way out of the sign-in page: where a finished sign-in goes, and the one full page load there.
export { redirectTarget } from "./redirectTarget";
export { useLeavePage } from "./useLeavePage";
