// A page of the route table: a module fetched on the first visit to its address, behind the loading
// ring. React keeps a loaded module, so later visits show the page at once; a module that fails to
// load fails while rendering and so reaches the error boundary.
import { lazy, type ComponentType, type ReactElement } from "react";
import type { RouteObject } from "react-router";
import { PageFallback } from "./PageFallback";

export interface PageRoute {
  path: string;
  load: () => Promise<{ default: ComponentType }>;
  /** Pages shown inside this one's outlet; "" is the index child. */
  children?: readonly PageRoute[];
}

export function lazyPage(load: PageRoute["load"]): ReactElement {
  const Page = lazy(load);
  return (
    <PageFallback>
      <Page />
    </PageFallback>
  );
}

export function pageRoute({ path, load, children }: PageRoute): RouteObject {
  const element = lazyPage(load);
  const nested = children?.map(pageRoute);
  if (path === "") return { index: true, element };
  return nested ? { path, element, children: nested } : { path, element };
}
