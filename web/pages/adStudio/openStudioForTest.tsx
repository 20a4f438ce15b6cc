// The studio frame with some of its tabs, at an address, for the page tests.
import { render } from "@testing-library/react";
import type { ReactElement } from "react";
import { MemoryRouter, Route, Routes } from "react-router";
import AdStudioFrame from "./AdStudioFrame";

/** `tabs` maps a tab's path under "/admin/ads" ("" for Brief) to its element. */
export function openStudio(path: string, tabs: Record<string, ReactElement>) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/admin/ads" element={<AdStudioFrame />}>
          {Object.entries(tabs).map(([tab, element]) => (tab === "" ? <Route key="index" index element={element} /> : <Route key={tab} path={tab} element={element} />))}
        </Route>
      </Routes>
    </MemoryRouter>,
  );
}
