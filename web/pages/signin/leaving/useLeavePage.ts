// The one way out of the sign-in page: a full page load of the destination, taken at most once, and
// taken at once when the visitor arrives signed in (or another tab signs in) unless a link sign-in has
// just opened a step of its own here.
import { useCallback, useEffect, useRef } from "react";
import { getAccessToken, useHasAuthToken, writeTokenCookie } from "../../../api";
import { loadPage } from "../../shared";

export function useLeavePage(redirect: string, isHeldByLinkStep: boolean): () => void {
  const hasLeft = useRef(false);
  const leave = useCallback(() => {
    if (hasLeft.current) return;
    hasLeft.current = true;
    loadPage(redirect);
  }, [redirect]);

  const hasToken = useHasAuthToken();
  useEffect(() => {
    if (!hasToken || isHeldByLinkStep || hasLeft.current) return;
    const token = getAccessToken();
    // The cookie may have expired or been cleared while the stored session lives on.
    if (token !== null) writeTokenCookie(token);
    leave();
  }, [hasToken, isHeldByLinkStep, leave]);

  return leave;
}
