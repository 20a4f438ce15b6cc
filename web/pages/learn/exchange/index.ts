// Decks from outside and to it: deck codes, and the check every question from outside passes.
export { decodeShareCode, deckFromOutside, encodeShareCode } from "./shareCode";
