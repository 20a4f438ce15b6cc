// Everything the page remembers on the device, over SQLite in the native shell and IndexedDB in a
// browser; the host is asked on every call, and the signed-in account decides whose records are seen.
import { isNativeHost } from "../../native";
import { accountScopedStore, type AccountScopedStore } from "./accountScopedStore";
import { createBrowserLocalStore } from "./browserLocalStore";
import { localStoreMethods } from "./localStoreShape";
import { chosenPerCall } from "./perCall";
import { createSqliteLocalStore } from "./sqliteLocalStore";

const nativeStore = createSqliteLocalStore();
const browserStore = createBrowserLocalStore();

export const localStore: AccountScopedStore = accountScopedStore(
  chosenPerCall(() => (isNativeHost() ? nativeStore : browserStore), localStoreMethods),
);
