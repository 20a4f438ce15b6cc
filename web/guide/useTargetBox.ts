// Where a control the tour points at is now: measured when the step shows and again whenever the
// window or the control changes size (a voice session adds the microphone to the toolbar).
import { useLayoutEffect, useState } from "react";
import type { TargetBox } from "./walkthroughSteps";

function measure(selector: string | undefined): TargetBox | null {
  const element = selector === undefined ? null : document.querySelector(selector);
  if (element === null) return null;
  const { left, top, width, height } = element.getBoundingClientRect();
  // A control that is there but not drawn (display: none) has no place to ring.
  return width === 0 && height === 0 ? null : { left, top, width, height };
}

function isSameBox(a: TargetBox | null, b: TargetBox | null): boolean {
  return a === b || (a !== null && b !== null && a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height);
}

export function useTargetBox(selector: string | undefined): TargetBox | null {
  const [box, setBox] = useState<TargetBox | null>(() => measure(selector));
  useLayoutEffect(() => {
    const update = () => {
      const next = measure(selector);
      setBox((current) => (isSameBox(current, next) ? current : next));
    };
    update();
    window.addEventListener("resize", update);
    // The control may come, go or change size while the step shows; the page's own changes do that.
    const watcher = typeof MutationObserver === "undefined" ? null : new MutationObserver(update);
    watcher?.observe(document.body, { subtree: true, childList: true, attributes: true });
    return () => {
      window.removeEventListener("resize", update);
      watcher?.disconnect();
    };
  }, [selector]);
  return box;
}
