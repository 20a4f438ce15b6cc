// Where the page region stands after a navigation: a new page opens at its top, going back or forward
// returns to where that history entry was left, and a change of the query alone leaves it be. The
// region also takes the focus that nothing else holds, since the keys that scroll (Page Down, the
// arrows, Space) move only the scroller that holds the focus, and the document itself no longer scrolls.
import { useCallback, useLayoutEffect, useRef, type RefObject } from "react";
import { NavigationType, useLocation, useNavigationType } from "react-router";

export function usePageScroll(): { region: RefObject<HTMLDivElement | null>; onScroll: () => void } {
  const { key, pathname } = useLocation();
  const navigationType = useNavigationType();
  const region = useRef<HTMLDivElement>(null);
  // Kept as the user scrolls: by the time a navigation is seen the old page is gone, and its offset with it.
  const offsets = useRef(new Map<string, number>());
  const shownPath = useRef(pathname);

  useLayoutEffect(() => {
    const element = region.current;
    const isNewPage = shownPath.current !== pathname;
    shownPath.current = pathname;
    if (!element) return;
    if (document.activeElement === null || document.activeElement === document.body) element.focus({ preventScroll: true });
    if (navigationType === NavigationType.Pop) element.scrollTop = offsets.current.get(key) ?? 0;
    else if (isNewPage) element.scrollTop = 0;
  }, [key, pathname, navigationType]);

  const onScroll = useCallback(() => {
    if (region.current) offsets.current.set(key, region.current.scrollTop);
  }, [key]);
  return { region, onScroll };
}
