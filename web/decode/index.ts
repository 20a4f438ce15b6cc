// Reading values of unknown shape that come from outside the page's code.
export { isRecord, type JsonRecord } from "./isRecord";
export { parseJsonList, parseRecordList, textOf } from "./storedList";
