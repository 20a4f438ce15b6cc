// The one way into the browser's localStorage and sessionStorage.
export { forget, hasStorage, keep, keptKeys, readKept, type StorageArea } from "./keptValues";
