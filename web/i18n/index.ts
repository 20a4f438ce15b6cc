// The translator gateway: every visible text of the front end comes through here.
export { applyDocumentLocale, currentLocale, locales, textDirection, type Locale } from "./locale";
export type { TextParam, TextParams } from "./params";
export type { RichParam, RichParams } from "./rich";
export { loadRestOfTable, loadTable, tableFor } from "./loadedTables";
export type { Table, TextGroup, TextValue } from "./texts";
export type { Translator } from "./translator";
export { LeftToRight } from "./LeftToRight";
export { formatDate, formatNumber, kUnreadableDate, readDate, type DateInput, type DateStyle } from "./formats";
export { regionNamesIn } from "./regionNames";
export { useLocale } from "./useLocale";
export { translatorFor, useTranslator } from "./useTranslator";
