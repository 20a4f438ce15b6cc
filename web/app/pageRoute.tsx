// A page of the route table: a module fetched on the first visit to its address, behind the loading
// ring. React keeps a loaded module, so later visits show the page at once; a module that fails to
// load fails while rendering and so reaches the error boundary.
import { lazy, type ComponentType, type ReactElement } from "react";
import type { RouteObject } from "react-router";
import { PageFallback } from "./PageFallback";

export interface PageRoute {
  path: string;
  load: () => Promise<{ default: ComponentType }>;
}

export function lazyPage(load: PageRoute["load"]): ReactElement {
  const Page = lazy(load);
  return (
    <PageFallback>
      <Page />
    </PageFallback>
  );
}

export function pageRoute({ path, load }: PageRoute): RouteObject {
  return { path, element: lazyPage(load) };
}
