// Pages of the test build only, for checks of the page's frame itself.
import { useState } from "react";

let hasFailedOnce = false;

function FailsOnce() {
  if (!hasFailedOnce) {
    hasFailedOnce = true;
    throw new Error("the test page's first render fails");
  }
  return <p>Rendered again after a failed first render.</p>;
}

/**
 * A part whose first render in this page load fails and whose next one works: a failure React recovers
 * from by rendering again. It comes with a click, whose render nothing interrupts, so that React's own
 * second try is the one that succeeds.
 */
export function RecoveredRenderPage() {
  const [isShown, setShown] = useState(false);
  return (
    <main className="flex flex-col items-start gap-4 p-6 text-white">
      <button type="button" onClick={() => setShown(true)} className="rounded-full border border-white/20 px-4 py-2 text-sm">
        Show the part that fails once
      </button>
      {isShown ? <FailsOnce /> : null}
    </main>
  );
}
