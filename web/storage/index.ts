// The one way into the browser's localStorage and sessionStorage.
export { forget, hasStorage, keep, readKept, type StorageArea } from "./keptValues";
