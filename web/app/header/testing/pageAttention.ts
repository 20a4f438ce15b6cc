// Tells a test page that it was hidden or shown, or that its window lost or regained the focus, as the
// engine does: the state first, then the event.
import { act } from "@testing-library/react";
import { vi } from "vitest";

export function setPageHidden(isHidden: boolean): void {
  vi.spyOn(document, "visibilityState", "get").mockReturnValue(isHidden ? "hidden" : "visible");
  act(() => {
    document.dispatchEvent(new Event("visibilitychange"));
  });
}

export function setWindowFocused(isFocused: boolean): void {
  vi.spyOn(document, "hasFocus").mockReturnValue(isFocused);
  act(() => {
    window.dispatchEvent(new Event(isFocused ? "focus" : "blur"));
  });
}
