#!/usr/bin/env python3
"""Writes a form 847 filing for timing checkmod: one declarant and N recipients.

Every record passes the field checks and the cross-field rules, and the
declarant's totals match its recipients, so the filing is clean. With
--findings K every recipient carries K field findings instead: its last K
count fields (48, 47, ...) hold a letter, which reads as a count of zero.

    make_filing.py N [--findings K] OUTPUT
"""
import argparse
import sys

RECORD_LENGTH = 250
DECLARANT_NIF = "B12345674"
DNI_LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"
SURNAMES = ["GARCIA", "LOPEZ", "MARTIN", "PEREZ", "SANCHEZ", "GOMEZ", "RUIZ", "DIAZ", "MORENO", "ALONSO"]
GIVEN = ["ANA", "JUAN", "MARIA", "JOSE", "CARMEN", "LUIS", "ELENA", "PABLO"]
PROVINCES = 52  # province codes 01 to 52 are in PROVINNO.TAB
# First column of the count fields 29 to 48.
COUNT_FIELD_COLUMNS = [223, 224, 225, 227, 229, 231, 233, 235, 237, 239] + list(range(241, 251))


def put(record, column, value):
    record[column - 1:column - 1 + len(value)] = value


def declarant(count, amount, withholding):
    r = [" "] * RECORD_LENGTH
    put(r, 1, "18472005" + DECLARANT_NIF)
    put(r, 18, "EMPRESA DE PRUEBAS SA")
    put(r, 58, "D912345678GARCIA LOPEZ JUAN")
    put(r, 108, "7350000000000")
    put(r, 123, "0" * 13)
    put(r, 136, "%09d" % count)
    put(r, 145, ("N" if amount < 0 else " ") + "%015d" % abs(amount))
    put(r, 161, "%015d" % withholding)
    return "".join(r)


def recipient_template(findings):
    """The columns every recipient shares; tax id, name, province and amounts follow."""
    r = [" "] * RECORD_LENGTH
    put(r, 1, "28472005" + DECLARANT_NIF)
    put(r, 78, "A00")               # key letter A, no subkey
    put(r, 108, " " + "0" * 13)     # field 13: no amount in kind
    put(r, 122, "0" * 26)           # fields 14 and 15
    put(r, 148, "2004")             # a year before the filing year
    put(r, 152, "0")
    put(r, 153, "1980")             # year of birth
    put(r, 157, "3")                # family situation
    put(r, 167, "01")               # disability none, relation type 1
    put(r, 169, "00")
    put(r, 171, "0" * 52)           # fields 25 to 28
    put(r, 223, "0" * 28)           # counts 29 to 48
    for column in COUNT_FIELD_COLUMNS[len(COUNT_FIELD_COLUMNS) - findings:]:
        put(r, column, "X")
    return "".join(r)


def amounts(i):
    amount = 100000 + (i % 1000) * 100
    return amount, amount * 15 // 100


def recipient(template, i):
    number = 10000000 + i
    nif = "%08d%s" % (number, DNI_LETTERS[number % 23])
    name = "%s %s %s" % (SURNAMES[i % 10], SURNAMES[(i // 10) % 10], GIVEN[(i // 100) % 8])
    amount, withholding = amounts(i)
    middle = "%s%02d%s" % (name.ljust(40), i % PROVINCES + 1, template[77:80])
    return (template[:17] + nif + " " * 9 + middle + " %013d%013d" % (amount, withholding) + template[107:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recipients", type=int)
    parser.add_argument("--findings", type=int, default=0, help="field findings per recipient (0 to 20)")
    parser.add_argument("output")
    args = parser.parse_args()
    if not 0 <= args.findings <= len(COUNT_FIELD_COLUMNS):
        sys.exit("--findings must be from 0 to %d" % len(COUNT_FIELD_COLUMNS))
    if args.recipients < 1:
        sys.exit("a filing needs at least one recipient")

    total_amount = total_withholding = 0
    for i in range(args.recipients):
        amount, withholding = amounts(i)
        total_amount += amount
        total_withholding += withholding

    template = recipient_template(args.findings)
    with open(args.output, "wb") as out:
        out.write((declarant(args.recipients, total_amount, total_withholding) + "\r\n").encode("cp1252"))
        chunk = []
        for i in range(args.recipients):
            chunk.append(recipient(template, i))
            if len(chunk) == 10000:
                out.write(("\r\n".join(chunk) + "\r\n").encode("cp1252"))
                chunk = []
        if chunk:
            out.write(("\r\n".join(chunk) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
