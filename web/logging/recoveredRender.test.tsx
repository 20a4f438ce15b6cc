// A render failure React recovers from by rendering again: logged with its own message and component.
import { act } from "@testing-library/react";
import { createRoot } from "react-dom/client";
import { afterEach, describe, expect, it } from "vitest";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "./bestEffort";
import { reportRecoveredRender } from "./recoveredRender";

let restore: DroppedFailureSink | null = null;
afterEach(() => {
  if (restore) reportDroppedFailuresTo(restore);
  restore = null;
});

describe("reportRecoveredRender", () => {
  it("logs the failure React wrapped, names the component, and the page shows what rendered the second time", async () => {
    const reports: string[] = [];
    restore = reportDroppedFailuresTo((what, error) => reports.push(`${what}: ${(error as Error).message}`));
    const windowErrors: unknown[] = [];
    const onWindowError = (event: ErrorEvent) => windowErrors.push(event.error);
    window.addEventListener("error", onWindowError);
    let attempts = 0;
    function FlakyPanel() {
      attempts += 1;
      if (attempts === 1) throw new Error("texts not in yet");
      return <p>panel</p>;
    }
    const container = document.body.appendChild(document.createElement("div"));
    const root = createRoot(container, { onRecoverableError: reportRecoveredRender });
    await act(async () => root.render(<FlakyPanel />));
    window.removeEventListener("error", onWindowError);
    expect(container.textContent).toBe("panel");
    expect(reports).toEqual(["a render React recovered from (in FlakyPanel): texts not in yet"]);
    expect(windowErrors).toEqual([]);
    act(() => root.unmount());
  });
});
