// Opens an outside address for a page: the same rule as every link a reply or a document carries
// (web, mail and phone addresses only, never in this window), kept in one place.
export { openReplyLink as openExternal } from "../talk";
