// An e-mail address the visitor can write to, as a mail link.

export function MailLink({ address }: { address: string }) {
  return (
    <a href={`mailto:${address}`} className="text-white underline underline-offset-4 hover:text-zinc-300">
      {address}
    </a>
  );
}
