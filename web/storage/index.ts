// The one way into the browser's localStorage and sessionStorage, and JSON kept there or in the local store.
export { forget, hasStorage, keep, keptKeys, readKept, type StorageArea } from "./keptValues";
export { readStoredJson, storedJsonValue, writeStoredJson, type MetaStore } from "./storedJson";
