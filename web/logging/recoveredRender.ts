// Render failures React got past by rendering again: the page went on as it should, so they are
// logged with the failure React wraps and the component it came from, and never shown as a crash.
import { reportFailure } from "./bestEffort";

function causeOf(error: unknown): unknown {
  return error instanceof Error && error.cause !== undefined ? error.cause : error;
}

function componentOf(componentStack: string | undefined): string {
  const first = componentStack?.trim().split("\n")[0]?.trim() ?? "";
  return first.replace(/^at\s+/, "").split(/[\s@(]/)[0] ?? "";
}

/** React root's `onRecoverableError`. */
export function reportRecoveredRender(error: unknown, info: { componentStack?: string }): void {
  const component = componentOf(info.componentStack);
  reportFailure(`a render React recovered from${component === "" ? "" : ` (in ${component})`}`, causeOf(error));
}
