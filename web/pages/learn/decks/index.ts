// The decks on the device: the deck list and its two side records (published ids, credential
// outcomes) in metadata, the starter and catalog decks, and their texts in the interface language.
export { type CatalogDeck, catalogDecks, importCatalogDeck } from "./catalogDecks";
export { deleteDeck, isStarterDeck, kDecksKey, loadDecks, restoreStarterDecks, upsertDeck } from "./deckStore";
export { deckText } from "./deckTexts";
export {
  type CredentialOutcome,
  type CredentialRecord,
  type CredentialRecords,
  kCredentialsKey,
  loadCredentials,
  loadPublishedIds,
  type PublishedIds,
  saveCredentials,
  savePublishedIds,
} from "./exchangeRecords";
export { starterDeckSources, starterDecks } from "./starterDecks";
