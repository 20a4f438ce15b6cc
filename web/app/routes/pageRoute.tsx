// A page of the route table: a module fetched on the first visit to its address, behind the loading
// ring. React keeps a loaded module, so later visits show the page at once; a module that fails to
// load fails while rendering and so reaches the error boundary.
import { lazy, type ComponentType, type ReactElement } from "react";
import type { RouteObject } from "react-router";
import { currentLocale, loadRestOfTable } from "../../i18n";
import { PageFallback } from "./PageFallback";

export interface PageRoute {
  path: string;
  load: () => Promise<{ default: ComponentType }>;
  /** Pages shown inside this one's outlet; "" is the index child. */
  children?: readonly PageRoute[];
}

// The page's module and the texts beyond the first screen's arrive side by side, so the page does not
// wait for its texts after its code.
export function lazyPage(load: PageRoute["load"]): ReactElement {
  const Page = lazy(() => Promise.all([load(), loadRestOfTable(currentLocale())]).then(([page]) => page));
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
