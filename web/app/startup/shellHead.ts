// The page shell's title and sharing tags, handed over to the head manager at start-up. React puts the
// tags a page renders at the end of the head; left in place, the shell's generic ones would stand first
// and be what a reader of the first title or tag gets. Handed over, they become the defaults that a
// page's own replace, so each page has one title and one of each tag.

export interface ShellHead {
  title: string | undefined;
  meta: Record<string, string>[];
  /** Takes the shell's own title element away, once the head manager's has been committed: until
   * then the window keeps its title, also while the first screen is still loading. */
  releaseTitle: () => void;
}

const kHandedOver = 'meta[name="description"], meta[property^="og:"], meta[name^="twitter:"]';

/** Takes the shell's sharing tags out of `head` and returns them with its title. */
export function takeShellHead(head: HTMLHeadElement): ShellHead {
  const title = head.querySelector("title");
  const tags = [...head.querySelectorAll<HTMLMetaElement>(kHandedOver)];
  const meta = tags.map((tag) => {
    const key = tag.hasAttribute("property") ? "property" : "name";
    return { [key]: tag.getAttribute(key) ?? "", content: tag.content };
  });
  for (const tag of tags) tag.remove();
  return { title: title?.textContent ?? undefined, meta, releaseTitle: () => title?.remove() };
}
