// lumivex-cli run as a user runs it: one case in one format, its standard output.
import { spawnSync } from "node:child_process";

// What each format is asked for beyond its name; the ansi form is asked for in 24-bit.
const FORMATS = {
  html: { format: "html", env: {} },
  bbcode: { format: "bbcode", env: {} },
  ansi: { format: "ansi", env: { COLORTERM: "truecolor" } },
  "ansi-256": { format: "ansi-256", env: {} },
  discord: { format: "discord", env: {} },
};

export function runLumivex(cli, formatName, testCase) {
  const { format, env } = FORMATS[formatName];
  const args = ["fade", "--format", format, "--colors", testCase.colours.join(","),
                "--blend", testCase.blend, "--style", testCase.style, "--", testCase.text];
  const result = spawnSync(cli, args, {
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C.UTF-8", LANG: "C.UTF-8", COLORTERM: "", ...env },
  });
  if (result.status !== 0) {
    throw new Error(`lumivex-cli ${args.map((a) => JSON.stringify(a)).join(" ")} exited ` +
                    `${result.status}: ${result.stderr.trim()}`);
  }
  return result.stdout.replace(/\r?\n$/, "");
}
