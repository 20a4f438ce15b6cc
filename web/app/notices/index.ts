// What the page tells the person when something went wrong: the notices over any page (the session the
// server ended, the store that was started afresh or cannot be used), the error screen that replaces a
// crashed page, and the words of the page shell's last-resort screen.
export { ErrorBoundary, reportRenderCrash } from "./ErrorBoundary";
export { handLastResortTexts } from "./lastResortTexts";
export { SessionEndedNotice } from "./SessionEndedNotice";
export { StoreResetNotice } from "./StoreResetNotice";
