// The keyboard shortcuts of every page, as the layout sees them: the sheet that lists them and follows them.
export { ShortcutOverlay } from "./ShortcutOverlay";
