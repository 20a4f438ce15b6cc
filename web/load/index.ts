// How a view's data arrives, for the pages, the application frame and the hooks below them alike.
export { loadedOr, useLoad, type Fetcher, type Load, type LoadBindings } from "./useLoad";
