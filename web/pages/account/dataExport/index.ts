// The export of everything the server holds, saved as a dated JSON file.
export { DataSection } from "./DataSection";
