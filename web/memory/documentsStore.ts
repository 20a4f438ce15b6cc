// The user's written documents on the device, over SQLite in the native shell and IndexedDB in a
// browser; contents are sealed, titles are not.
import { isNativeHost } from "../native";
import { createBrowserDocumentsStore } from "./browserDocumentsStore";
import { documentsStoreMethods, type DocumentsStore } from "./documentsStoreShape";
import { chosenPerCall } from "./perCall";
import { createSqliteDocumentsStore } from "./sqliteDocumentsStore";

const nativeStore = createSqliteDocumentsStore();
const browserStore = createBrowserDocumentsStore();

export const documentsStore: DocumentsStore = chosenPerCall(
  () => (isNativeHost() ? nativeStore : browserStore),
  documentsStoreMethods,
);
