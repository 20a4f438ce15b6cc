// The "Library" tab: community decks, a pasted deck code, and the ready-made catalog.
export { LibraryTab } from "./LibraryTab";
