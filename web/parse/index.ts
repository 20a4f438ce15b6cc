// Reading addresses and JSON out of text that may be neither.
export { parsedJson } from "./parsedJson";
export { parsedUrl } from "./parsedUrl";
