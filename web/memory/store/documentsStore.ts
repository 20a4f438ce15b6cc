// The user's written documents on the device, over SQLite in the native shell and IndexedDB in a
// browser; texts are sealed, and the signed-in account decides whose documents are seen.
import { isNativeHost } from "../../native";
import { accountScopedDocuments, type AccountScopedDocuments } from "./accountScopedDocuments";
import { createBrowserDocumentsStore } from "./browserDocumentsStore";
import { documentsStoreMethods, type DocumentsBackEnd } from "./documentsStoreShape";
import { chosenPerCall } from "./perCall";
import { createSqliteDocumentsStore } from "./sqliteDocumentsStore";

const nativeStore = createSqliteDocumentsStore();
const browserStore = createBrowserDocumentsStore();

export const documentsStore: AccountScopedDocuments = accountScopedDocuments(
  chosenPerCall<DocumentsBackEnd>(() => (isNativeHost() ? nativeStore : browserStore), documentsStoreMethods),
);
