// The "Decks" tab: one panel per deck with its practice, sharing, publishing and credential.
export { DecksTab } from "./DecksTab";
