// The place of the routed page: below the fixed header, scrolling on its own, so that no text or control
// of a page ever passes under the header. The page's own overlays (fixed to the window) still cover all.
import { Suspense } from "react";
import { Outlet } from "react-router";
import { usePageScroll } from "./usePageScroll";

export function PageRegion() {
  const { region, onScroll } = usePageScroll();
  return (
    <div
      ref={region}
      onScroll={onScroll}
      data-testid="page-region"
      tabIndex={-1}
      className="mt-(--header-height) h-(--page-height) overflow-y-auto outline-none"
    >
      <Suspense fallback={<div className="min-h-full bg-black" />}>
        <Outlet />
      </Suspense>
    </div>
  );
}
