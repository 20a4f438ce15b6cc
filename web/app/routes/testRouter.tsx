// Renders the route table, or a test's own routes, on a memory history in strict mode, the way the
// page renders it on the browser's history.
import { render } from "@testing-library/react";
import { StrictMode } from "react";
import { createMemoryRouter, type RouteObject } from "react-router";
import { App } from "../App";
import { appRoutes } from "./appRoutes";
import type { PageRoute } from "./pageRoute";

/** Pages that show their own path, standing in for the product's pages at those addresses. */
export function fixturePages(...paths: string[]): PageRoute[] {
  return paths.map((path) => ({ path, load: () => Promise.resolve({ default: () => <p>{`${path} page`}</p> }) }));
}

export interface RouterSetup {
  entries: string[];
  isNativeHost?: boolean;
  pages?: readonly PageRoute[];
  routes?: RouteObject[];
}

export function renderRouter({ entries, isNativeHost = false, pages = [], routes }: RouterSetup) {
  const router = createMemoryRouter(routes ?? appRoutes(isNativeHost, pages), {
    initialEntries: entries,
    initialIndex: entries.length - 1,
  });
  const view = render(
    <StrictMode>
      <App router={router} />
    </StrictMode>,
  );
  const where = () => router.state.location.pathname + router.state.location.search;
  return { router, view, where };
}
