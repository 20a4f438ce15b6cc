// Pages of the test build only, for checks of the page's frame itself.

let hasFailedOnce = false;

/** Fails its first render in this page load and renders the next time: a failure React recovers from. */
export function RecoveredRenderPage() {
  if (!hasFailedOnce) {
    hasFailedOnce = true;
    throw new Error("the test page's first render fails");
  }
  return <p className="p-6 text-white">Rendered again after a failed first render.</p>;
}
